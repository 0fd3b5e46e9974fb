# SlidingDown: the hop onto the pole, a short rising swish and the hands' metal squeak. 0.5 s.
set -eu
out=$1
sox -n -r 44100 -c 1 swish.wav synth 0.5 pinknoise bandpass 900 600
sox -n -r 44100 -c 1 squeak.wav synth 0.5 sine 900/1500
sox -m -v 0.7 swish.wav -v 0.25 squeak.wav "$out" fade q 0.03 0.5 0.2
