# pick_rock: a rock knocked loose and dropping away: a dull stony clack and a little soil trickle. 0.4 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.4 brownnoise lowpass 900 fade q 0.005 0.4 0.3
