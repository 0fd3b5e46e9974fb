# artschool_brush_2: two short dabs of a wet brush on the page, the second a little lower. 0.45 s.
set -eu
out=$1
sox -n -r 44100 -c 1 dab1.wav synth 0.14 pinknoise band 1500 900 fade q 0.01 0.14 0.1
sox -n -r 44100 -c 1 dab2.wav synth 0.14 pinknoise band 1100 800 fade q 0.01 0.14 0.1 pad 0.22
sox -m -v 0.8 dab1.wav -v 0.7 dab2.wav "$out" lowpass 3500
