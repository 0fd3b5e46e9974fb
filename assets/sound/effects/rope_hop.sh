# rope_hop: a hop over the turning rope: the rope's soft swish under the feet and a springy little
# bounce of the shoes on the foam tiles. 0.35 s.
set -eu
out=$1
sox -n -r 44100 -c 1 swish.wav synth 0.22 pinknoise bandpass 1800 1400 fade q 0.03 0.22 0.15 vol 0.7
sox -n -r 44100 -c 1 bounce.wav synth 0.18 sine 260/420 fade q 0.006 0.18 0.12 pad 0.12 0
sox -m -v 0.8 swish.wav -v 0.8 bounce.wav "$out" lowpass 4500
