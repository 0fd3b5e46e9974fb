# tyre_roll: a mended wheel rolling off across the floor. 0.8 s.
# A round rubbery rumble that drifts down and away.
set -eu
out=$1
sox -n -r 44100 -c 1 rub.wav synth 0.8 brownnoise lowpass 380 tremolo 8 50
sox -n -r 44100 -c 1 tone.wav synth 0.8 sine 120/85 vol 0.5
sox -m rub.wav tone.wav "$out" highpass 50 fade q 0.08 0.8 0.45 fade h 0 -0 0.04
