# whoosh: a soft airy swish, 0.5 s. Pink noise seen through a band that sweeps up
# and back down as something flies past.
set -eu
. "$SOUND_TOOLS/swept_noise.sh"
out=$1
len=0.5
# Centre frequency rises from 450 Hz to 1800 Hz at 40 % of the way, then falls to 700 Hz.
swept_noise swept.wav $len 0.02 0.04 \
  '(t < 0.4) ? 450 * exp(log(1800 / 450) * t / 0.4) : 1800 * exp(log(700 / 1800) * (t - 0.4) / 0.6)'
sox swept.wav "$out" trim 0 $len fade q 0.18 $len 0.3 lowpass 4000 highpass 200
