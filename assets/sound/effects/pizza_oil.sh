# pizza_oil: oil glugging into the oven's tank: round bubbles. 0.8 s.
set -eu
out=$1
sox -n -r 44100 -c 1 g1.wav synth 0.09 sine 200/400 fade q 0.01 0.09 0.06
sox -n -r 44100 -c 1 g2.wav synth 0.09 sine 240/480 fade q 0.01 0.09 0.06 pad 0.2
sox -n -r 44100 -c 1 g3.wav synth 0.09 sine 210/420 fade q 0.01 0.09 0.06 pad 0.45
sox -m g1.wav g2.wav g3.wav "$out" lowpass 2000 highpass 80 pad 0 0.2 fade q 0.01 0.8 0.2
