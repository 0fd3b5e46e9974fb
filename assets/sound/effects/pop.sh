# pop: a round bubble "bloop" as a popup appears. 150 ms.
# The pitch swoops up like a bubble leaving water; a soft octave above rounds it out.
set -eu
out=$1
sox -n -r 44100 -c 1 low.wav synth 0.15 sine 260/820 fade q 0.012 fade h 0 0.15 0.11
sox -n -r 44100 -c 1 high.wav synth 0.15 sine 520/1640 fade q 0.012 fade h 0 0.15 0.08
sox -m -v 0.8 low.wav -v 0.18 high.wav "$out" lowpass 2500 highpass 120
