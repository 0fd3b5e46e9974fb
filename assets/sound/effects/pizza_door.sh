# pizza_door: the shop door opening, a little bell over it. 0.6 s.
set -eu
out=$1
sox -n -r 44100 -c 1 a.wav synth 0.6 sine 1760 sine 2637 vol 0.5 fade q 0.005 0.6 0.5
sox -n -r 44100 -c 1 b.wav synth 0.3 brownnoise lowpass 400 fade q 0.02 0.3 0.2
sox -m a.wav b.wav "$out" highpass 80 fade q 0.005 0.6 0.3
