# card_flip: the album's gift card turning over, a soft papery flick and a light card tap. 0.35 s.
# A short band of pink noise sweeping up for the flick, then a low wooden tap as it lands.
set -eu
out=$1
sox -n -r 44100 -c 1 flick.wav synth 0.22 pinknoise band 2400 1800 fade q 0.02 0.22 0.16 vol 0.6
sox -n -r 44100 -c 1 tap.wav synth 0.08 sine 520/360 fade q 0.006 0.08 0.06 pad 0.2 vol 0.5
sox -m flick.wav tap.wav "$out" lowpass 6500 highpass 180 fade q 0.008 0.35 0.12
