#!/usr/bin/env python3
"""Peak memory and time of the program on label files of growing size: for each kind of file
(many minimal objects, one long caption, one long font name, one huge label) at several sizes, runs
--dump, --convert (read and write back) and --export-pdf in a process of its own and prints the
peak resident memory against the goal 64 MB + 20 x file size, and the time per megabyte of file
(linear time keeps it flat as files grow).

    python3 bench/memory_vs_size.py [BUILD_DIR] [--quick]     (default: build)
"""
import os
import resource
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'fuzz'))
import make_seeds as s  # the stream encoder of the seed corpora

MB = 1024 * 1024


def minimal_objects(n):
    return s.design([s.component('TGLabelShapes', [('Left', s.integer(i % 200))]) for i in range(n)])


def long_caption(n):
    return s.design([s.text_label('W' * n)])


def long_font_name(n):
    return s.design([s.text_label(extra=[('Font.Name', s.text('F' * n))])])


def huge_label(n):
    # A label (and page) far beyond any sheet's; the size of the file stays tiny.
    inches = min(1000.0, 10.0 + n / 1000)
    return s.design([s.text_label()], LabelHeight=s.extended(inches), LabelWidth=s.extended(inches),
                    PageWidth=s.extended(inches), PageHeight=s.extended(inches), LabelsAcross=s.integer(1),
                    LabelsDown=s.integer(1))


KINDS = [('objects', minimal_objects, [1000, 10000, 100000]),
         ('caption', long_caption, [10000, 100000, 1000000]),
         ('fontname', long_font_name, [10000, 100000, 1000000]),
         ('biglabel', huge_label, [1000, 100000, 990000])]


def measure(argv, env):
    start = time.monotonic()
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    proc.stderr.close()
    return time.monotonic() - start, usage.ru_maxrss * 1024, os.waitstatus_to_exitcode(status)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    quick = '--quick' in sys.argv
    build = args[0] if args else 'build'
    program = os.path.join(build, 'stickwell')
    work = tempfile.mkdtemp()
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen', STICKWELL_HOME=work)
    print(f"{'file':24} {'bytes':>9} {'mode':>12} {'exit':>4} {'seconds':>8} {'s/MB':>7} {'peak_MB':>8} "
          f"{'goal_MB':>8} {'peak/goal':>9}")
    worst = 0.0
    for kind, make, sizes in KINDS:
        for n in sizes[:2] if quick else sizes:
            path = os.path.join(work, f'{kind}-{n}.SW')
            with open(path, 'wb') as f:
                f.write(make(n))
            size = os.path.getsize(path)
            goal = 64 * MB + 20 * size
            for mode, argv in [('--dump', [program, '--dump', path]),
                               ('--convert', [program, '--convert', path, path + '.copy']),
                               ('--export-pdf', [program, '--export-pdf', path, path + '.pdf'])]:
                seconds, peak, code = measure(argv, env)
                worst = max(worst, peak / goal)
                print(f'{kind + "-" + str(n):24} {size:9d} {mode:>12} {code:4d} {seconds:8.2f} '
                      f'{seconds / (size / MB):7.2f} {peak / MB:8.1f} {goal / MB:8.1f} {peak / goal:9.2f}')
    print(f'worst peak/goal: {worst:.2f} (goal met when at most 1)')


if __name__ == '__main__':
    main()
