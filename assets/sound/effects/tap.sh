# tap: a soft wooden bubble, played on every touch. 90 ms.
# A rising sine for the bubble and a faint higher knock for the wood.
set -eu
out=$1
sox -n -r 44100 -c 1 body.wav synth 0.09 sine 600/900 fade q 0.011 fade h 0 0.09 0.078
sox -n -r 44100 -c 1 knock.wav synth 0.04 sine 1900/2300 fade q 0.006 0.04 0.034
sox -m -v 0.8 body.wav -v 0.15 knock.wav "$out" lowpass 3500 highpass 150
