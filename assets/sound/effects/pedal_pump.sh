# pedal_pump: the gas pedal pushed down: a soft squeak of the pedal and the engine revving up and
# back. 0.9 s.
set -eu
out=$1
sox -n -r 44100 -c 1 rev.wav synth 0.9 sawtooth 70 tremolo 14 40 bend 0.05,700,0.3 0.4,-700,0.45 lowpass 700
sox -n -r 44100 -c 1 squeak.wav synth 0.08 sine 700/900 fade q 0.01 0.08 0.06
sox -m -v 0.9 rev.wav -v 0.2 squeak.wav "$out" highpass 45 fade q 0.06 0.9 0.3 fade h 0 -0 0.04
