# wheel_tick: a peg of the fortune wheel flicking the needle. 45 ms.
# A short bright wooden click: a falling sine knock with a breath of filtered noise after it.
set -eu
out=$1
sox -n -r 44100 -c 1 knock.wav synth 0.045 sine 2400/1500 fade q 0.008 0.045 0.034
sox -n -r 44100 -c 1 snap.wav synth 0.02 whitenoise bandpass 4000 1500 fade q 0.004 0.02 0.014 pad 0.01 0.015
sox -m -v 0.9 knock.wav -v 0.2 snap.wav "$out" lowpass 6000 highpass 300
