# phone_pickup: the receiver lifted, a plastic click and a little line tone. 0.45 s.
set -eu
out=$1
sox -n -r 44100 -c 1 click.wav synth 0.06 brownnoise highpass 900 fade q 0.003 0.06 0.04
sox -n -r 44100 -c 1 tone.wav synth 0.35 sine 440 sine 480 fade q 0.02 0.35 0.15
sox click.wav tone.wav "$out" fade q 0.004 -0 0.1
