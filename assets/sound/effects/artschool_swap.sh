# artschool_swap: one page object swapped for another on the table: a quick soft swish and a pop. 0.4 s.
set -eu
. "$SOUND_TOOLS/swept_noise.sh"
out=$1
len=0.3
swept_noise swish.wav $len 0.02 0.04 '600 * exp(log(2400 / 600) * t)'
sox swish.wav swish_cut.wav trim 0 $len fade q 0.05 $len 0.12 vol 0.6
sox -n -r 44100 -c 1 pop.wav synth 0.1 sine 700/380 fade q 0.003 0.1 0.07 pad 0.28
sox -m swish_cut.wav pop.wav "$out" lowpass 5000
