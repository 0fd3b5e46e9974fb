# pizza_oven_hum: the oven running, a warm low hum with a gentle flutter; it loops while the pizza bakes. 2.0 s.
set -eu
out=$1
sox -n -r 44100 -c 1 a.wav synth 2.0 sine 110 sine 165 vol 0.5
sox -n -r 44100 -c 1 b.wav synth 2.0 brownnoise lowpass 300 vol 0.3
sox -m a.wav b.wav "$out" highpass 60 lowpass 900 tremolo 3 20 fade q 0.05 2.0 0.05
