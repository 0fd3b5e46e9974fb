# car_pain: the driver's small "oh no" as the car meets a trap, a falling two-note moan. 0.6 s.
set -eu
out=$1
sox -n -r 44100 -c 1 a.wav synth 0.28 sawtooth 520/470 vol 0.4 lowpass 1500 fade q 0.02 0.28 0.08
sox -n -r 44100 -c 1 b.wav synth 0.32 sawtooth 400/300 vol 0.4 lowpass 1300 fade q 0.02 0.32 0.15
sox a.wav b.wav "$out" highpass 150
