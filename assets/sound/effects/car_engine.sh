# car_engine: the little car's engine, a soft round putter that loops while it drives; its pitch
# rises with the throttle. 1.2 s.
set -eu
out=$1
sox -n -r 44100 -c 1 a.wav synth 1.2 sawtooth 70 vol 0.35 lowpass 420
sox -n -r 44100 -c 1 b.wav synth 1.2 sine 140 vol 0.4 tremolo 12 60
sox -m a.wav b.wav "$out" highpass 50 lowpass 900 fade q 0.04 1.2 0.04
