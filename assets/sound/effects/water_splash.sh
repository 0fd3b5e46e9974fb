# water_splash: a finger dipped in the map's river: a quick little plop, a short wash and two bubbles. 0.5 s.
set -eu
out=$1
sox -n -r 44100 -c 1 plop.wav synth 0.12 sine 900/260 fade h 0.03 0.12 0.07
sox -n -r 44100 -c 1 wash.wav synth 0.45 pinknoise bandpass 1800 1600 fade q 0.01 0.45 0.38 pad 0.03
sox -n -r 44100 -c 1 b1.wav synth 0.06 sine 600/1050 fade q 0.008 0.06 0.04 pad 0.16
sox -n -r 44100 -c 1 b2.wav synth 0.05 sine 720/1250 fade q 0.008 0.05 0.035 pad 0.27
sox -m -v 0.8 plop.wav -v 0.7 wash.wav -v 0.45 b1.wav -v 0.4 b2.wav "$out" lowpass 5200 highpass 150 fade h 0.02 0.5 0.2
