# pizza_oven_button: the oven's big start button: a round plastic press. 0.25 s.
set -eu
out=$1
sox -n -r 44100 -c 1 a.wav synth 0.05 sine 900/600 fade q 0.003 0.05 0.04
sox -n -r 44100 -c 1 b.wav synth 0.2 sine 330/220 fade q 0.004 0.2 0.16 pad 0.02
sox -m a.wav b.wav "$out" lowpass 3000 highpass 90 pad 0 0.03 fade q 0.004 0.25 0.05
