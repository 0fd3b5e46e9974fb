# pizza_cut: a wheel or blade running through dough: a short crisp scrape. 0.5 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.5 brownnoise highpass 700 lowpass 3000 tremolo 14 25 fade q 0.02 0.5 0.2
