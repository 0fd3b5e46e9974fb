# car_jump: the car hops, a springy rising boing with a little thump. 0.35 s.
set -eu
out=$1
sox -n -r 44100 -c 1 spring.wav synth 0.35 sine 240/720 fade q 0.008 0.35 0.15
sox -n -r 44100 -c 1 thump.wav synth 0.06 sine 120/80 fade q 0.004 0.06 0.05
sox -m -v 0.9 spring.wav -v 0.5 thump.wav "$out" lowpass 3500
