# pizza_roll: the rolling pin flattening the dough on the board: a soft floury rumble back and forth. 1.2 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 1.2 brownnoise lowpass 600 tremolo 2.5 70 fade q 0.04 1.2 0.3
