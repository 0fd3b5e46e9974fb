# ThrowRope: the lifebuoy flying out on its rope: a quick airy swish that falls away. 0.45 s.
set -eu
. "$SOUND_TOOLS/swept_noise.sh"
out=$1
len=0.45
swept_noise swept.wav $len 0.02 0.04 '1600 * exp(log(500 / 1600) * t)'
sox swept.wav "$out" trim 0 $len fade q 0.05 $len 0.25 lowpass 4000 highpass 200
