# artschool_claw_up: the claw machine's little motor winding, a hum that rises in pitch with a
# soft tick of gears. 1.0 s.
set -eu
out=$1
sox -n -r 44100 -c 1 hum.wav synth 1.0 sawtooth 110/190 vol 0.35 lowpass 700 fade q 0.04 1.0 0.2
sox -n -r 44100 -c 1 ticks.wav synth 1.0 square 18 vol 0.06 highpass 1500 lowpass 3500 fade q 0.04 1.0 0.2
sox -m hum.wav ticks.wav "$out" highpass 60
