# artschool_claw_down: the claw unwinding down its cable, a hum that falls in pitch. 0.5 s.
set -eu
out=$1
sox -n -r 44100 -c 1 hum.wav synth 0.5 sawtooth 190/110 vol 0.35 lowpass 700 fade q 0.03 0.5 0.12
sox -n -r 44100 -c 1 ticks.wav synth 0.5 square 22 vol 0.06 highpass 1500 lowpass 3500 fade q 0.03 0.5 0.12
sox -m hum.wav ticks.wav "$out" highpass 60
