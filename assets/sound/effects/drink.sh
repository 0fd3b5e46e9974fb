# drink: sipping through a straw: a rising slurp and two gulps. 1.0 s.
set -eu
out=$1
sox -n -r 44100 -c 1 sip.wav synth 0.5 pinknoise band 1400 600 fade q 0.02 0.5 0.2 vol 0.6
sox -n -r 44100 -c 1 g1.wav synth 0.1 sine 240/160 fade q 0.01 0.1 0.07 pad 0.55
sox -n -r 44100 -c 1 g2.wav synth 0.1 sine 220/150 fade q 0.01 0.1 0.07 pad 0.8
sox -m sip.wav g1.wav g2.wav "$out" lowpass 3000 highpass 100 fade q 0.02 1.0 0.2 fade h 0 -0 0.04
