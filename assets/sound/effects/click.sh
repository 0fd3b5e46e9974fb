# click: the buttons' tap, a touch higher and shorter than a plain tap. 70 ms.
set -eu
out=$1
sox -n -r 44100 -c 1 body.wav synth 0.07 sine 720/1050 fade q 0.010 fade h 0 0.07 0.058
sox -n -r 44100 -c 1 knock.wav synth 0.03 sine 2200/2600 fade q 0.006 0.03 0.024
sox -m -v 0.8 body.wav -v 0.15 knock.wav "$out" lowpass 3500 highpass 150
