# WaterSplash: the helicopter's bucket dipping into the sea: a soft splash and a few bubbles. 0.8 s.
set -eu
out=$1
sox -n -r 44100 -c 1 splash.wav synth 0.8 pinknoise bandpass 1400 1500 fade q 0.01 0.8 0.7
sox -n -r 44100 -c 1 b1.wav synth 0.07 sine 520/900 fade q 0.01 0.07 0.05 pad 0.18
sox -n -r 44100 -c 1 b2.wav synth 0.07 sine 640/1100 fade q 0.01 0.07 0.05 pad 0.33
sox -n -r 44100 -c 1 b3.wav synth 0.06 sine 580/980 fade q 0.01 0.06 0.04 pad 0.47
sox -m -v 0.9 splash.wav -v 0.5 b1.wav -v 0.45 b2.wav -v 0.4 b3.wav "$out" lowpass 5000 highpass 120 fade q 0.008 0.8 0.3
