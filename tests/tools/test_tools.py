"""The command-line tools as a user meets them: every failure is an error
exit with one line, never an abort, a truncated file or a claimed success.

The tools come from the environment (TOOL_MASTERDATA, TOOL_FIELDSIM,
TOOL_SERIALCONV, TOOL_CLIENT, set by CTest) and run with no settings of the
machine's own."""
import os
import resource
import signal
import socket
import stat
import struct
import subprocess
import tempfile
import threading
import unittest
import zlib

TOOLS = {name: os.environ.get("TOOL_" + name.upper(), "") for name in ("masterdata", "fieldsim", "serialconv", "client")}

FIELD = '{"name": "tiny", "steps": 3, "bodies": [{"type": "dynamic", "at": [0, 0], ' \
        '"shapes": [{"kind": "circle", "radius": 4}]}]}'


def keyed(children, values):
    """A master file's keyed node: children as (key, valueEnd), then the values."""
    keys = b"".join(k for k, _ in children)
    index = struct.pack("<i", len(children))
    key_end = 0
    for k, value_end in children:
        key_end += len(k)
        index += struct.pack("<ii", key_end, value_end)
    block = zlib.compress(index + keys)
    return struct.pack("<i", len(block)) + block + values


def clean_env(home):
    env = {k: v for k, v in os.environ.items() if not k.startswith("VZ_") and not k.startswith("XDG_")}
    env["HOME"] = home
    return env


class Tools(unittest.TestCase):
    def setUp(self):
        for name, path in TOOLS.items():
            if not path:
                self.skipTest("TOOL_" + name.upper() + " is not set")
        self.dir = tempfile.TemporaryDirectory(prefix="vz-tools-")
        self.tmp = self.dir.name
        self.env = clean_env(self.tmp)

    def tearDown(self):
        self.dir.cleanup()

    def path(self, name):
        return os.path.join(self.tmp, name)

    def write(self, name, data):
        mode = "wb" if isinstance(data, bytes) else "w"
        with open(self.path(name), mode) as f:
            f.write(data)
        return self.path(name)

    def run_tool(self, tool, *args, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, env=None, preexec=None,
                 timeout=120):
        return subprocess.run([TOOLS[tool], *args], stdin=stdin, stdout=stdout, stderr=subprocess.PIPE,
                              env=env or self.env, preexec_fn=preexec, timeout=timeout, cwd=self.tmp)

    def assertFails(self, result, *needles):
        """An error exit (not a signal) with one line on standard error."""
        err = result.stderr.decode("utf-8", "replace")
        self.assertEqual(result.returncode, 1, err)
        self.assertEqual(len(err.splitlines()), 1, err)
        for n in needles:
            self.assertIn(n, err)

    def leftovers(self):
        return sorted(n for n in os.listdir(self.tmp) if n.startswith("."))

    # Settings faults end every program with one line and status 1.
    def test_settings_faults_are_one_line_and_an_error_exit(self):
        cases = [
            ({"VZ_SETTINGS_FILE": "/nonexistent/settings"}, "settings file not found"),
            ({"VZ_SETTINGS_FILE": self.tmp}, "is a directory"),
            ({"HOME": "/dev/null"}, "Not a directory"),
        ]
        self.write("field.json", FIELD)
        for extra, needle in cases:
            env = dict(self.env, **extra)
            for tool, args in (("serialconv", ["json-to-msgpack"]), ("fieldsim", ["field.json"]),
                               ("client", ["--frames", "1"])):
                with self.subTest(tool=tool, settings=extra):
                    self.assertFails(self.run_tool(tool, *args, env=env), needle)

    # The client keeps the device's data in the user's data directory: the
    # second run starts from what the first stored; XDG_DATA_HOME and
    # --data-dir move it; --ephemeral reads and writes nothing; a directory
    # that cannot be made ends the run with one error line.
    def test_the_client_keeps_the_device_between_runs(self):
        data = self.path(".local/share/vavuzav")
        first = self.run_tool("client", "--frames", "30")
        self.assertEqual(first.returncode, 0, first.stderr)
        self.assertIn(("storage: %s: nothing stored there yet" % data).encode(), first.stdout)
        device = os.path.join(data, "dummy", "device")
        with open(device, "rb") as f:
            stored = f.read()
        self.assertEqual(stat.S_IMODE(os.stat(data).st_mode), 0o700)
        self.assertEqual(stat.S_IMODE(os.stat(device).st_mode), 0o600)
        second = self.run_tool("client", "--frames", "30")
        self.assertEqual(second.returncode, 0, second.stderr)
        self.assertIn(("storage: %s: started from the data an earlier run stored there" % data).encode(), second.stdout)
        with open(device, "rb") as f:
            self.assertEqual(f.read(), stored)
        self.assertEqual(sorted(os.listdir(os.path.join(data, "dummy"))), ["device"])

        xdg = self.run_tool("client", "--frames", "30", env=dict(self.env, XDG_DATA_HOME=self.path("xdg")))
        self.assertEqual(xdg.returncode, 0, xdg.stderr)
        self.assertTrue(os.path.isfile(self.path("xdg/vavuzav/dummy/device")))
        given = self.run_tool("client", "--frames", "30", "--data-dir", self.path("given"))
        self.assertEqual(given.returncode, 0, given.stderr)
        self.assertTrue(os.path.isfile(self.path("given/dummy/device")))

        with tempfile.TemporaryDirectory(prefix="vz-ephemeral-") as home:
            kept = self.run_tool("client", "--frames", "30", "--ephemeral", env=clean_env(home))
            self.assertEqual(kept.returncode, 0, kept.stderr)
            self.assertNotIn(b"storage: ", kept.stdout)
            self.assertEqual(os.listdir(home), [])

        self.write("plain", "")
        blocked = self.run_tool("client", "--frames", "30", "--data-dir", self.path("plain/data"))
        self.assertEqual(blocked.returncode, 2, blocked.stdout)
        errors = [l for l in blocked.stdout.decode().splitlines() if "error: " in l]
        self.assertEqual(len(errors), 1, blocked.stdout)
        self.assertIn("the data directory %s cannot be made" % self.path("plain/data"), errors[0])
        usage = self.run_tool("client", "--ephemeral", "--data-dir", self.path("given"))
        self.assertEqual(usage.returncode, 2, usage.stderr)

    # An output that is one of the inputs is refused and the input kept.
    def test_an_output_over_an_input_is_refused(self):
        csv = "#id,name\n1,one\n"
        field = self.write("field.json", FIELD)
        cases = [
            ("masterdata", ["pack", "x.csv", "x.csv"], "x.csv", csv),
            ("masterdata", ["pack", "x.csv", "./sub/../x.csv"], "x.csv", csv),
            ("fieldsim", ["field.json", "--csv", "field.json"], "field.json", FIELD),
            ("fieldsim", [field, "--report", "./field.json"], "field.json", FIELD),
        ]
        for tool, args, name, text in cases:
            with self.subTest(args=args):
                self.write(name, text)
                os.makedirs(self.path("sub"), exist_ok=True)
                self.assertFails(self.run_tool(tool, *args), "replace the input")
                with open(self.path(name)) as f:
                    self.assertEqual(f.read(), text)

    # A write that fails (here the file size limit stands in for a full
    # disk) is an error, and no part of the output is left behind.
    def test_a_failed_write_leaves_no_file_and_is_an_error(self):
        self.write("big.csv", "#id,text\n" + "".join("%d,%s\n" % (i, os.urandom(40).hex()) for i in range(4000)))
        self.write("field.json", FIELD)

        def small_files():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (8192, 8192))

        cases = [
            ("masterdata", ["pack", "big.csv", "out.orderedmap"], "out.orderedmap"),
            ("fieldsim", ["field.json", "--steps", "2000", "--csv", "out.csv"], "out.csv"),
        ]
        for tool, args, out in cases:
            with self.subTest(args=args):
                self.assertFails(self.run_tool(tool, *args, preexec=small_files), "cannot be written")
                self.assertFalse(os.path.exists(self.path(out)))
                self.assertEqual(self.leftovers(), [])
        # A target that cannot be replaced: the output is not half-made either.
        os.makedirs(self.path("taken.orderedmap"))
        self.assertFails(self.run_tool("masterdata", "pack", "big.csv", "taken.orderedmap"), "cannot be written")
        self.assertEqual(self.leftovers(), [])

    # A failed write to standard output is an error.
    def test_a_failed_standard_output_is_an_error(self):
        packed = self.run_tool("masterdata", "pack", self.write("t.csv", "#id,name\n1,one\n"), "t.orderedmap")
        self.assertEqual(packed.returncode, 0, packed.stderr)
        self.write("field.json", FIELD)
        self.write("v.json", "[1, 2, 3]")
        cases = [
            ("masterdata", ["dump", "t.orderedmap"], None),
            ("fieldsim", ["field.json"], None),
            ("serialconv", ["json-to-msgpack"], "v.json"),
        ]
        for tool, args, stdin in cases:
            with self.subTest(args=args), open("/dev/full", "wb") as full:
                source = open(self.path(stdin), "rb") if stdin else subprocess.DEVNULL
                try:
                    result = self.run_tool(tool, *args, stdin=source, stdout=full)
                finally:
                    if stdin:
                        source.close()
                self.assertFails(result, "standard output")

    # An endless input ends with an error at the tool's limit.
    def test_endless_inputs_are_bounded(self):
        for tool, args, stdin in (("masterdata", ["dump", "/dev/zero"], None),
                                  ("masterdata", ["pack", "/dev/zero", "out.orderedmap"], None),
                                  ("fieldsim", ["/dev/zero"], None),
                                  ("serialconv", ["msgpack-to-json"], "/dev/zero")):
            with self.subTest(tool=tool, args=args):
                source = open(stdin, "rb") if stdin else subprocess.DEVNULL
                try:
                    self.assertFails(self.run_tool(tool, *args, stdin=source), "larger than")
                finally:
                    if stdin:
                        source.close()

    # A field whose bodies leave the finite reals is refused at the step it
    # happens, with no report written; a fast but finite one runs.
    def test_a_field_that_overflows_is_an_error(self):
        def field(velocity, steps):
            return ('{"name": "fast", "steps": %d, "bodies": [{"type": "dynamic", "at": [0, 0], '
                    '"velocity": [%s, 0], "shapes": [{"kind": "circle", "radius": 4}]}]}' % (steps, velocity))
        for engine in ("battle", "gacha"):
            with self.subTest(engine=engine):
                self.write("fast.json", field("1e308", 5))
                result = self.run_tool("fieldsim", "fast.json", "--engine", engine, "--report", "out.txt")
                self.assertFails(result, "body 0", "outside the finite reals")
                self.assertFalse(os.path.exists(self.path("out.txt")))
                self.write("slow.json", field("1e10", 5))
                result = self.run_tool("fieldsim", "slow.json", "--engine", engine)
                self.assertEqual(result.returncode, 0, result.stderr.decode("utf-8", "replace"))

    # Master files whose children point at one node again and again, or
    # that nest without end, are refused instead of walked for ever.
    def test_hostile_master_files_are_refused_by_the_dump(self):
        leaf = zlib.compress(b"a,b\n")
        # Every node has two children of no length at one offset: the next
        # node, which has two more, and so on down to a node of no keys.
        node = keyed([], b"")
        for _ in range(40):
            node = keyed([(b"x", 0), (b"y", 0)], node)
        self.write("fan.orderedmap", node)
        # A chain of keyed nodes far deeper than any master table.
        depth = 20000
        blocks = []
        length = len(leaf)
        for _ in range(depth):
            head = keyed([(b"k", length)], b"")
            blocks.append(head)
            length += len(head)
        self.write("deep.orderedmap", b"".join(reversed(blocks)) + leaf)
        for name, needle in (("fan.orderedmap", "visited again"), ("deep.orderedmap", "deeper than")):
            with self.subTest(file=name):
                result = self.run_tool("masterdata", "dump", name, stdout=subprocess.DEVNULL, timeout=60)
                self.assertFails(result, needle)

    # An output that is a named pipe is written through it, in place: it
    # stays a pipe and its reader gets the whole file; one that is neither a
    # regular file, a pipe nor a device is refused, and left as it was.
    def test_outputs_that_are_not_regular_files(self):
        self.write("t.csv", "#id,name\n1,one\n")
        expected = self.run_tool("masterdata", "pack", "t.csv", "plain.orderedmap")
        self.assertEqual(expected.returncode, 0, expected.stderr)
        with open(self.path("plain.orderedmap"), "rb") as f:
            packed = f.read()
        os.mkfifo(self.path("pipe"))
        got = []
        reader = threading.Thread(target=lambda: got.append(open(self.path("pipe"), "rb").read()))
        reader.start()
        result = self.run_tool("masterdata", "pack", "t.csv", "pipe", timeout=60)
        reader.join(60)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(got, [packed])
        self.assertTrue(stat.S_ISFIFO(os.stat(self.path("pipe")).st_mode))
        self.assertEqual([n for n in os.listdir(self.tmp) if n.startswith(".pipe")], [])

        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            listener.bind(self.path("sock"))
            self.assertFails(self.run_tool("masterdata", "pack", "t.csv", "sock"), "neither a regular file")
            self.assertTrue(stat.S_ISSOCK(os.stat(self.path("sock")).st_mode))
        finally:
            listener.close()
        os.mkdir(self.path("dir"))
        self.assertFails(self.run_tool("masterdata", "pack", "t.csv", "dir"), "is a directory")
        self.assertTrue(os.path.isdir(self.path("dir")))

    # A nested node's own length is not consulted when its children are
    # located: stored with a length of 1, it still shows its children.
    def test_the_dump_finds_a_nested_nodes_children_by_its_index_alone(self):
        leaf = zlib.compress(b"a,b\n")
        inner = keyed([(b"k", len(leaf))], leaf)
        self.write("short.orderedmap", keyed([(b"n", 1)], inner))
        result = self.run_tool("masterdata", "dump", "short.orderedmap")
        self.assertEqual(result.returncode, 0, result.stderr)
        out = result.stdout.decode("utf-8")
        self.assertIn('"k":', out)
        self.assertIn("leaf, 1 row", out)


if __name__ == "__main__":
    unittest.main()
