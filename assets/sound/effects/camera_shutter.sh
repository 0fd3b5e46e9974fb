# camera_shutter: the photo being taken: a gentle "click-clack" of a toy camera. 0.3 s.
set -eu
out=$1
sox -n -r 44100 -c 1 c1.wav synth 0.05 pinknoise bandpass 1500 900 fade q 0.004 0.05 0.04
sox -n -r 44100 -c 1 t1.wav synth 0.05 sine 880 fade q 0.004 0.05 0.045
sox -n -r 44100 -c 1 c2.wav synth 0.07 pinknoise bandpass 1100 700 fade q 0.004 0.07 0.06 pad 0.12
sox -n -r 44100 -c 1 t2.wav synth 0.07 sine 660 fade q 0.004 0.07 0.065 pad 0.12
sox -m c1.wav -v 0.5 t1.wav c2.wav -v 0.5 t2.wav "$out" lowpass 4000 highpass 200 pad 0 0.1 fade q 0.005 0.3 0.1 fade h 0 -0 0.04
