# pizza_break: the oven's works jumping apart: a springy boing and a rattle, never harsh. 0.7 s.
set -eu
out=$1
sox -n -r 44100 -c 1 a.wav synth 0.5 sine 500/180 tremolo 22 60 fade q 0.005 0.5 0.3
sox -n -r 44100 -c 1 b.wav synth 0.3 pinknoise bandpass 2000 1200 tremolo 30 80 fade q 0.01 0.3 0.2 pad 0.2
sox -m a.wav b.wav "$out" lowpass 3500 highpass 100 fade q 0.03 0.7 0.2
