# toggle_click: a page dot of the album pressed, a tiny soft wooden tick. 70 ms.
# A short falling sine with a faint higher knock, quieter and shorter than the tap.
set -eu
out=$1
sox -n -r 44100 -c 1 body.wav synth 0.07 sine 1100/800 fade q 0.007 0.07 0.055
sox -n -r 44100 -c 1 knock.wav synth 0.03 sine 2600/2900 fade q 0.005 0.03 0.025
sox -m -v 0.8 body.wav -v 0.12 knock.wav "$out" lowpass 4500 highpass 200
