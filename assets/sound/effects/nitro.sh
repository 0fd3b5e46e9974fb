# nitro: the car's boost: an airy rush sweeping up over a rising engine note. 0.9 s.
set -eu
. "$SOUND_TOOLS/swept_noise.sh"
out=$1
len=0.9
# The band rises from 350 Hz to 2 kHz.
swept_noise rush.wav $len 0.03 0.06 '350 * exp(log(2000 / 350) * t)'
sox -n -r 44100 -c 1 engine.wav synth $len sawtooth 80/170 tremolo 18 40 lowpass 600 vol 0.6
sox -m rush.wav engine.wav "$out" trim 0 $len lowpass 4000 highpass 60 fade q 0.12 $len 0.4 fade h 0 -0 0.04
