# cable_connect: a battery cable clipped onto its post: a snug click and a tiny spark of current. 0.4 s.
set -eu
out=$1
sox -n -r 44100 -c 1 click.wav synth 0.06 sine 900/600 fade q 0.008 0.06 0.05
sox -n -r 44100 -c 1 zip.wav synth 0.28 sine 300/1100 tremolo 48 60 fade q 0.02 0.28 0.15 pad 0.05
sox -m -v 0.45 click.wav -v 0.6 zip.wav "$out" lowpass 3000 highpass 120 pad 0 0.07 fade q 0.004 0.4 0.08 fade h 0 -0 0.04
