# pizza_sponge: a sponge rubbing sauce off the kitchen: a soft squelchy swish that loops while rubbing. 0.6 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.6 pinknoise bandpass 1400 900 tremolo 9 70 fade q 0.03 0.6 0.05
