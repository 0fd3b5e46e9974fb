# artschool_hang: the finished picture lifted onto the wall hook: a paper flutter and a soft wooden tap. 0.6 s.
set -eu
. "$SOUND_TOOLS/swept_noise.sh"
out=$1
len=0.45
swept_noise flutter.wav $len 0.02 0.04 '900 + 700 * t'
sox flutter.wav flutter_cut.wav trim 0 $len tremolo 14 60 fade q 0.04 $len 0.15 vol 0.5
sox -n -r 44100 -c 1 tap.wav synth 0.08 sine 520/300 fade q 0.002 0.08 0.06 pad 0.48
sox -n -r 44100 -c 1 knock.wav synth 0.08 brownnoise lowpass 1200 fade q 0.002 0.08 0.06 pad 0.48 vol 0.6
sox -m flutter_cut.wav tap.wav knock.wav "$out"
