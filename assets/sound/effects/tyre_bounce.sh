# tyre_bounce: a new tyre dropped into place: a round rubber "boomp" and a smaller bounce. 0.5 s.
set -eu
out=$1
sox -n -r 44100 -c 1 b1.wav synth 0.18 sine 170/75 tremolo 14 20 fade q 0.008 0.18 0.14
sox -n -r 44100 -c 1 b2.wav synth 0.13 sine 150/80 fade q 0.008 0.13 0.1 pad 0.27
sox -m -v 0.9 b1.wav -v 0.45 b2.wav "$out" lowpass 1200 highpass 40 fade q 0.01 0.5 0.08 fade h 0 -0 0.04
