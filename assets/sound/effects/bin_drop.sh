# bin_drop: a bit of junk dropped into the bin: a soft hollow tonk with a rustle. 0.5 s.
set -eu
out=$1
sox -n -r 44100 -c 1 tonk.wav synth 0.45 sine 190/165 sine 320/280 fade q 0.006 0.45 0.4
sox -n -r 44100 -c 1 rustle.wav synth 0.15 brownnoise bandpass 900 600 fade q 0.01 0.15 0.12
sox -m -v 0.9 tonk.wav -v 0.4 rustle.wav "$out" lowpass 3000 highpass 90 fade q 0.006 0.5 0.08 fade h 0 -0 0.04
