# engine_start: the mended engine starting: the starter turns "rr-rr-rr", the engine catches with
# a little rev and then purrs. 1.6 s.
set -eu
out=$1
sox -n -r 44100 -c 1 crank.wav synth 0.6 sawtooth 55 tremolo 6.5 90 lowpass 600 fade q 0.04 0.6 0.05
sox -n -r 44100 -c 1 catch.wav synth 1.0 sawtooth 62 tremolo 13 45 bend 0,800,0.18 0.2,-600,0.35 lowpass 700 fade q 0.03 1.0 0.45
sox crank.wav catch.wav joined.wav splice -q 0.6,0.03
sox joined.wav "$out" highpass 40 fade q 0.05 1.6 0.4 fade h 0 -0 0.04
