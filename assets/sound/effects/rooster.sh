# rooster: a hen's proud cluck as she lays: three quick clucks. 0.6 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.6 square 520 tremolo 5 100 lowpass 1800 fade q 0.01 0.6 0.1 vol 0.4
