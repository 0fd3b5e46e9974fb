# soccer_kick: a boot meeting the ball, a soft round thud with a little leathery slap. 0.18 s.
# A falling sine for the ball's body and a short burst of filtered noise for the slap.
set -eu
out=$1
sox -n -r 44100 -c 1 thud.wav synth 0.18 sine 160/60 fade q 0.014 0.18 0.13
sox -n -r 44100 -c 1 slap.wav synth 0.05 pinknoise fade q 0.012 0.05 0.03 lowpass 2200 highpass 300
sox -m -v 0.9 thud.wav -v 0.35 slap.wav "$out" lowpass 3000
