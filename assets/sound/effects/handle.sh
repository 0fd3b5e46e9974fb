# handle: the big wheel's lever pulled down, a ratchet of soft clicks ending on a low clunk. 0.45 s.
set -eu
out=$1
sox -n -r 44100 -c 1 click.wav synth 0.03 sine 1400/900 fade q 0.006 0.03 0.022 vol 0.35 pad 0 0.03
sox click.wav click.wav click.wav click.wav ratchet.wav
sox -n -r 44100 -c 1 clunk.wav synth 0.21 sine 180/90 fade q 0.008 0.21 0.16
sox ratchet.wav clunk.wav "$out" lowpass 3000 highpass 60
