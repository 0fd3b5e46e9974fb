# vet_gulp: a sip of water, two little gulps that bubble downwards. 0.5 s.
set -eu
out=$1
sox -n -r 44100 -c 1 g1.wav synth 0.12 sine 520/300 fade q 0.01 0.12 0.06 pad 0 0.1
sox -n -r 44100 -c 1 g2.wav synth 0.14 sine 460/250 fade q 0.01 0.14 0.08 pad 0 0.12
sox g1.wav g2.wav "$out" highpass 90
