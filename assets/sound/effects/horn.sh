# horn: a toy car's friendly double beep, played on a tap and now and then as it sets off. 0.35 s.
# Two short square tones a third apart, softened so they honk rather than buzz.
set -eu
out=$1
sox -n -r 44100 -c 1 a.wav synth 0.14 square 523 square 659 fade q 0.01 0.14 0.03
sox -n -r 44100 -c 1 gap.wav synth 0.05 sine 0 vol 0
sox a.wav gap.wav a.wav both.wav
sox both.wav "$out" lowpass 1800 highpass 200 fade q 0.005 0.33 0.02
