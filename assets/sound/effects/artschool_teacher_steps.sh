# artschool_teacher_steps: the art teacher's soft shoes on the classroom planks, two steps to a
# loop in time with her stride (0.9 s), so it can repeat while she walks.
set -eu
out=$1
sox -n -r 44100 -c 1 a.wav synth 0.09 brownnoise lowpass 420 fade q 0.006 0.09 0.07 vol 0.9
sox -n -r 44100 -c 1 tap.wav synth 0.03 sine 240/150 fade q 0.004 0.03 0.025 vol 0.25
sox -m a.wav tap.wav step.wav
sox step.wav s1.wav pad 0 0.36
sox step.wav s2.wav pad 0 0.36
sox s1.wav s2.wav "$out" highpass 60 trim 0 0.9
