# SlidingDownCall: sliding down the pole, a falling whistle of air over a hum of the pole. 1.0 s.
set -eu
out=$1
sox -n -r 44100 -c 1 fall.wav synth 1.0 sine 1200/300
sox -n -r 44100 -c 1 air.wav synth 1.0 pinknoise bandpass 1400 900
sox -m -v 0.45 fall.wav -v 0.6 air.wav "$out" fade q 0.04 1.0 0.35
