# artschool_brush_1: a classmate's brush stroked across paper: a soft papery swish. 0.5 s.
set -eu
. "$SOUND_TOOLS/swept_noise.sh"
out=$1
len=0.5
swept_noise swept.wav $len 0.02 0.04 '2200 + 1200 * sin(3.14159 * t)'
sox swept.wav "$out" trim 0 $len fade q 0.06 $len 0.2 lowpass 5000 highpass 600 vol 0.6
