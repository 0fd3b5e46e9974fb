# pizza_walk: a friend's soft steps on the shop floor. 0.5 s.
set -eu
out=$1
sox -n -r 44100 -c 1 a.wav synth 0.08 sine 180/120 fade q 0.005 0.08 0.06
sox -n -r 44100 -c 1 b.wav synth 0.08 sine 170/110 fade q 0.005 0.08 0.06 pad 0.25
sox -m a.wav b.wav "$out" lowpass 1500 pad 0 0.17 fade q 0.005 0.5 0.1
