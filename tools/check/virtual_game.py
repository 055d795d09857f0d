"""The shipped game on a virtual X server, for the checks that time it or watch it idle.

    with VirtualDisplay() as display:
        game = Game(display, "build/release/bin/simmerdeep", data_folder)
        game.wait_for("main menu ready")
        ...
        game.stop()

The game is started with SIMMERDEEP_REPORT_SCREENS set, so it prints a line when its main menu
is up ("main menu ready") and when the pause menu opens ("paused") or closes ("resumed").
"""

import os
import queue
import signal
import subprocess
import tempfile
import threading
import time


class CheckFailed(Exception):
    pass


class VirtualDisplay:
    """An Xvfb of our own: it picks a free display number and tells it on a pipe."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self._log = tempfile.TemporaryFile()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=self._log, stderr=self._log)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            ready = threading.Event()
            number = []
            reader = threading.Thread(target=lambda: (number.append(pipe.readline().strip()), ready.set()),
                                      daemon=True)
            reader.start()
            if not ready.wait(10) or not number[0]:
                self._server.kill()
                raise CheckFailed("Xvfb did not start")
        self.name = ":" + number[0]
        return self

    def __exit__(self, *exception):
        self._server.terminate()
        try:
            self._server.wait(5)
        except subprocess.TimeoutExpired:
            self._server.kill()
        self._log.close()

    def environment(self, data_folder, **extra):
        env = dict(os.environ, DISPLAY=self.name, XDG_DATA_HOME=str(data_folder), **extra)
        env.pop("WAYLAND_DISPLAY", None)
        return env


class Program:
    """A program on the display whose standard output is read line by line as it comes."""

    def __init__(self, display, command, data_folder, **extra_environment):
        os.makedirs(data_folder, exist_ok=True)
        self._lines = queue.Queue()
        self.log = tempfile.TemporaryFile()
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, env=display.environment(data_folder, **extra_environment),
                                        stdout=subprocess.PIPE, stderr=self.log, text=True)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self._lines.put((time.monotonic(), line.rstrip("\n")))
        self._lines.put((time.monotonic(), None))

    def wait_for(self, wanted, timeout):
        """The moment the program printed this line; raises CheckFailed when it did not in time."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                moment, line = self._lines.get(timeout=max(0.0, deadline - time.monotonic()))
            except queue.Empty:
                raise CheckFailed(f"{os.path.basename(self.process.args[0])} did not say '{wanted}' "
                                  f"within {timeout:.0f} s")
            if line is None:
                raise CheckFailed(f"{os.path.basename(self.process.args[0])} ended before it said "
                                  f"'{wanted}' (status {self.process.wait()})")
            if line == wanted:
                return moment

    def said(self):
        """The lines printed since the last wait, without waiting."""
        lines = []
        while not self._lines.empty():
            lines.append(self._lines.get()[1])
        return [line for line in lines if line is not None]

    def processor_seconds(self):
        """User and system time the process has used so far (from /proc/PID/stat)."""
        with open(f"/proc/{self.process.pid}/stat") as stat:
            # The command's name may hold spaces; the fields after it do not.
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def stop(self, timeout=10):
        """The quit notice (SIGTERM); returns the exit status. Kills it when it does not end."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise CheckFailed(f"{os.path.basename(self.process.args[0])} did not end on the quit notice")

    def logged(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")


def press(display, key, pause=0.3):
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=dict(os.environ, DISPLAY=display.name),
                   check=True)
    time.sleep(pause)


def focus(display, program):
    """Gives the program's window the keyboard, once it has one."""
    env = dict(os.environ, DISPLAY=display.name)
    for _ in range(100):
        found = subprocess.run(["xdotool", "search", "--pid", str(program.process.pid)], env=env,
                               capture_output=True, text=True).stdout.split()
        if found:
            subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], env=env, capture_output=True)
            return
        if program.process.poll() is not None:
            raise CheckFailed("the game ended before it opened its window")
        time.sleep(0.1)
    raise CheckFailed("the game's window never appeared")
