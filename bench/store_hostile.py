#!/usr/bin/python3
"""The score store against hostile files and other programs, measured as
whole processes: for each file that someone could put in the score folder
(and each thing another program could do to it), the time one look-up or
save of the real store takes, its peak memory, and what the player is told.
Each case runs the store tests' child program once, under /usr/bin/time, in
a fresh folder on the disk.

Usage: bench/store_hostile.py STORE_CHILD [WORK_FOLDER] [CASE...]
(STORE_CHILD: build-tests/tests/store/store_child; CASE: the names of
cases to run, as in CASES below without "case_", or hold, hold_reserved,
lease, killed; all when none is given)
"""
import datetime
import fcntl
import os
import random
import shutil
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time

TABLE = ('CREATE TABLE settings(app TEXT NOT NULL, section TEXT NOT NULL, key TEXT NOT NULL, '
         'value TEXT NOT NULL, PRIMARY KEY(app, section, key)) WITHOUT ROWID')
JOURNAL_MAGIC = bytes([0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7])
PAGE = 4096
CHILD = sys.argv[1]
WORK = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(dir='.'))
ONLY = sys.argv[3:]


def hexed(text):
    return text.encode().hex()


def child(*args, user=None):
    """Runs the child under /usr/bin/time: (seconds, peak KiB, output)."""
    cmd = ['/usr/bin/time', '-f', '@@ %e %M', CHILD, *args]
    if user:
        cmd = ['setpriv', '--reuid=' + user, '--regid=nogroup', '--clear-groups'] + cmd
    out = subprocess.run(cmd, capture_output=True, text=True, errors='replace', timeout=600)
    stat = [line for line in out.stderr.splitlines() if line.startswith('@@ ')][-1].split()
    return float(stat[1]), int(stat[2]), out.stdout.strip()


def fill(db, players, extra=''):
    db.execute('BEGIN')
    db.execute("INSERT INTO settings VALUES('snake', 'scores', 'alice', '99'), ('snake', 'level', 'alice', 'Hard')")
    db.execute('WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) '
               "INSERT INTO settings SELECT 'snake', s, 'player ' || i, CASE s WHEN 'level' THEN 'Easy' ELSE i END "
               "FROM n, (SELECT 'scores' AS s UNION ALL SELECT 'level')", (players,))
    if extra:
        db.execute(extra)
    db.execute('COMMIT')


def store(folder, players=1201, extra=''):
    """A store as the game makes it (the game writes its first entry), with
    alice and PLAYERS others."""
    child('save', folder, hexed('first'), hexed('1'), hexed('Easy'))
    db = sqlite3.connect(os.path.join(folder, 'snake.db'), isolation_level=None)
    fill(db, players, extra)
    db.close()


def by_hand(folder, schema, players=1202, extra='', encoding=None, version=None):
    os.makedirs(folder, mode=0o700, exist_ok=True)
    db = sqlite3.connect(os.path.join(folder, 'snake.db'), isolation_level=None)
    if encoding:
        db.execute(f"PRAGMA encoding='{encoding}'")
    db.execute(schema)
    if version is not None:
        db.execute(f'PRAGMA user_version={version}')
    if players >= 0:
        fill(db, players, extra)
    db.close()


def be32(n):
    return n.to_bytes(4, 'big')


def journal_header(records, initial_pages):
    return (JOURNAL_MAGIC + be32(records) + be32(4711) + be32(initial_pages) + be32(512) + be32(PAGE)).ljust(512, b'\0')


def record(number, content):
    return be32(number) + content + be32((4711 + sum(content[i] for i in range(PAGE - 200, 0, -200))) & 0xffffffff)


def put(path, data):
    with open(path, 'wb') as f:
        f.write(data)


def pages(folder):
    return os.path.getsize(os.path.join(folder, 'snake.db')) // PAGE


def first_page(folder):
    with open(os.path.join(folder, 'snake.db'), 'rb') as f:
        return bytearray(f.read(PAGE))


def journal(folder, data):
    put(os.path.join(folder, 'snake.db-journal'), data)
    return len(data)


def marks(n):
    """A name that is a run of combining marks: costly to put in order."""
    return 'a' + '\u0301' * n + '\u0316' * n


def name_file(folder, text):
    path = os.path.join(os.path.dirname(folder), 'name')
    put(path, text.encode())
    return '@' + path


def old_file(folder, entries):
    os.makedirs(folder, mode=0o700, exist_ok=True)
    with open(os.path.join(folder, 'snake.ini'), 'w') as f:
        f.write('[scores]\nalice=99\n' + ''.join(f'p{i}={i}\n' for i in range(entries)) + '[level]\nalice=Hard\n')


# Each case makes its files and says what they are; it may say what to run
# instead of a look-up of alice: ('save', NAME) or ('told', NAME).

def case_floor(folder):
    store(folder)
    return 'sound store, 1,203 entries (the floor)'


def case_journal_names(folder):
    store(folder)
    victim = os.path.join(WORK, 'thesis.odt')
    put(victim, b"the player's own work")
    names = victim.encode()
    tail = be32(0x40000000 // PAGE + 1) + names + be32(len(names)) + be32(sum(names)) + JOURNAL_MAGIC
    size = journal(folder, journal_header(0, pages(folder)) + tail)
    return f'{size}-byte journal naming a file to delete'


def case_journal_cuts(folder):
    store(folder)
    return f'{journal(folder, journal_header(0, 1))}-byte journal: no pages, the file one page long'


def first_page_journal(folder, change, what):
    store(folder)
    page = first_page(folder)
    initial = pages(folder)
    initial = change(page) or initial
    size = journal(folder, journal_header(1, initial) + record(1, bytes(page)))
    return f'{size}-byte journal, checksums right, whose first page {what}'


def case_first_page_one_page(folder):
    def change(page):
        page[28:32] = be32(1)
        return 1
    return first_page_journal(folder, change, 'makes a 1,203-entry store one page long')


def case_first_page_view(folder):
    def change(page):
        at = page.find(b'tablesettingssettings')
        page[at:at + 5] = b'view '
    return first_page_journal(folder, change, 'makes settings a view')


def case_first_page_utf16(folder):
    def change(page):
        page[56:60] = be32(2)
    return first_page_journal(folder, change, 'marks the text UTF-16')


def case_first_page_wal(folder):
    def change(page):
        page[18:20] = b'\x02\x02'
    return first_page_journal(folder, change, 'switches the file to a write-ahead log')


def case_first_page_huge(folder):
    def change(page):
        page[28:32] = be32(1 << 28)
        return 1 << 28
    return first_page_journal(folder, change, 'gives 2^28 pages (a 1 TiB file)')


def case_first_page_two_pages(folder):
    store(folder, players=1500)
    page = first_page(folder)
    page[28:32] = be32(2)   # the change counter kept: only byte 31 differs
    size = journal(folder, journal_header(1, 2) + record(1, bytes(page)))
    return f'{size}-byte journal, checksums right, whose first page keeps the change counter of a 3,002-entry ' \
        'store and says 2 pages'


def case_root_page_emptied(folder):
    store(folder, players=1500)
    leaf = bytearray(PAGE)
    leaf[0] = 0x0a
    leaf[5] = PAGE >> 8
    size = journal(folder, journal_header(2, pages(folder)) + record(1, bytes(first_page(folder))) +
                   record(2, bytes(leaf)))
    return f'{size}-byte journal, checksums right, the first page as it is, the table\'s root page an empty leaf'


def case_store_hard_link(folder):
    store(folder)
    outside = os.path.join(WORK, 'outside-copy.db')
    shutil.copy(os.path.join(folder, 'snake.db'), outside)
    os.remove(os.path.join(folder, 'snake.db'))
    os.link(outside, os.path.join(folder, 'snake.db'))
    return 'snake.db a second name of a copy outside the folder, a save', ('save', hexed('alice'))


def case_backup_at_new_name(folder):
    store(folder)
    shutil.copy(os.path.join(folder, 'snake.db'), os.path.join(folder, 'snake-new.db'))
    put(os.path.join(folder, 'snake-new.db-journal'), b'my notes\n')
    return 'a backup of the store as snake-new.db, a text as snake-new.db-journal, a save', ('save', hexed('bob'))


def case_earlier_400000(folder):
    by_hand(folder, TABLE, players=200000, version=0,
            extra="INSERT INTO settings VALUES('snake', 'scores', 'straße7', '7'), ('snake', 'level', 'straße7', "
                  "'Easy'), ('snake', 'scores', 'émile', '8')")
    return 'an earlier version\'s store of 400,000 entries, its first save', ('save', hexed('bob'))


def case_omega_32767_save(folder):
    store(folder)
    return 'save of 32,767 x "\u1faf" (the name box\'s most)', ('save', name_file(folder, '\u1faf' * 32767))


def case_ini_commas(folder):
    os.makedirs(folder, mode=0o700, exist_ok=True)
    put(os.path.join(folder, 'snake.ini'), b'[scores]\nalice=99\nbig=' + b',' * 600000 + b'\n[level]\nalice=Hard\n')
    return 'snake.ini with a value of 600 KB of commas (read as a list: a row over SQLite\'s 1 MB)'


def views(folder, count):
    by_hand(folder, TABLE, players=150)
    # The rows CREATE VIEW would write, written straight into the schema:
    # Python's sqlite3 takes time of the square of the count to make them
    # one by one (100,000 took longer than the whole run).
    db = sqlite3.connect(os.path.join(folder, 'snake.db'), isolation_level=None)
    db.execute('PRAGMA writable_schema=ON')
    db.execute('BEGIN')
    db.executemany("INSERT INTO sqlite_schema(type, name, tbl_name, rootpage, sql) "
                   "VALUES('view', ?1, ?1, 0, 'CREATE VIEW ' || ?1 || ' AS SELECT 1')",
                   ((f'v{i}',) for i in range(count)))
    db.execute('COMMIT')
    db.close()
    return f'store of 302 entries beside {count:,} one-line views'


def case_views_30000(folder):
    return views(folder, 30000)


def case_views_100000(folder):
    return views(folder, 100000)


def case_journal_dangling(folder):
    store(folder)
    os.symlink(os.path.join(WORK, 'nowhere'), os.path.join(folder, 'snake.db-journal'))
    return 'journal a link to nowhere'


def case_journal_fifo(folder):
    store(folder)
    os.mkfifo(os.path.join(folder, 'snake.db-journal'))
    return 'journal a named pipe'


def case_journal_folder(folder):
    store(folder)
    os.mkdir(os.path.join(folder, 'snake.db-journal'))
    return 'journal a folder'


def case_journal_socket(folder):
    store(folder)
    s = socket.socket(socket.AF_UNIX)
    s.bind(os.path.join(folder, 'snake.db-journal'))
    s.close()
    return 'journal a socket'


def case_wal_dangling(folder):
    store(folder)
    os.symlink(os.path.join(WORK, 'nowhere'), os.path.join(folder, 'snake.db-wal'))
    os.mkdir(os.path.join(folder, 'snake.db-shm'))
    return '-wal a link to nowhere, -shm a folder'


def case_endless_view(folder):
    by_hand(folder, "CREATE VIEW settings(app, section, key, value) AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
            "SELECT i + 1 FROM n) SELECT 'snake', 'scores', 'p' || i, i FROM n", players=-1)
    return f'{os.path.getsize(os.path.join(folder, "snake.db"))}-byte file, settings an endless view'


def case_null_rows(folder):
    by_hand(folder, 'CREATE TABLE settings(app, section, key, value)', players=0,
            extra='WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000000) '
                  'INSERT INTO settings SELECT NULL, NULL, NULL, NULL FROM n')
    return '2 good entries and 30,000,000 rows of NULL'


def case_generated(folder):
    by_hand(folder, "CREATE TABLE settings(app, section, key, v, value AS (instr(printf('%.*c', 1000000, 'x'), "
            "printf('%.*c', 500000, 'y'))) VIRTUAL)", players=-1)
    db = sqlite3.connect(os.path.join(folder, 'snake.db'))
    db.execute("INSERT INTO settings(app, section, key, v) VALUES ('snake', 'scores', 'alice', '99'), "
               "('snake', 'level', 'alice', 'Hard')")
    db.commit()
    db.close()
    return f'{os.path.getsize(os.path.join(folder, "snake.db")) // 1024} KB store, two rows, virtual generated ' \
           'columns of instr() over a 1 MB printf()'


def case_utf16(folder):
    by_hand(folder, TABLE, encoding='UTF-16le')
    return 'store with its text in UTF-16, 1,203 entries'


def case_page_count(folder):
    store(folder)
    with open(os.path.join(folder, 'snake.db'), 'r+b') as f:
        f.seek(28)
        f.write(be32(3))
    return 'page count in the header changed, 1,203 entries'


def case_one_space(folder):
    by_hand(folder, TABLE.replace('settings(', 'settings ('), players=2000000)
    return "table's SQL one space off, 2,000,001 entries"


def case_value_300mb(folder):
    store(folder, extra="INSERT INTO settings VALUES('snake', 'scores', 'big', zeroblob(300000000))")
    return 'one 300 MB value', ('save', hexed('bob'))


def mark_rows(db, count, runs, fold=False):
    for i in range(count):
        name = marks(runs + i)
        db.execute("INSERT INTO settings VALUES('snake', 'scores', ?, ?)", (name.casefold() if fold else name, str(i)))


def case_damaged_marks(folder):
    by_hand(folder, TABLE.replace('settings(', 'settings ('), players=0)
    db = sqlite3.connect(os.path.join(folder, 'snake.db'))
    mark_rows(db, 4, 8000)
    db.commit()
    db.close()
    return f'damaged store of {os.path.getsize(os.path.join(folder, "snake.db")) // 1024} KB, names of 16,000 ' \
           'combining marks'


def case_earlier_marks(folder):
    by_hand(folder, TABLE, players=0, version=0)
    db = sqlite3.connect(os.path.join(folder, 'snake.db'))
    mark_rows(db, 4, 8000, fold=True)
    db.commit()
    db.close()
    return f'sound store of an earlier version ({os.path.getsize(os.path.join(folder, "snake.db")) // 1024} KB), ' \
           'names of 16,000 combining marks, its first save', ('save', hexed('bob'))


def case_marks_8000(folder):
    store(folder)
    return 'look-up of "a" + 8,000 x U+0301 + 8,000 x U+0316', ('told', name_file(folder, marks(8000)))


def case_marks_16383(folder):
    store(folder)
    return 'look-up of "a" + 16,383 x U+0301 + 16,383 x U+0316 (32,767 characters)', \
        ('told', name_file(folder, marks(16383)))


def case_marks_16383_save(folder):
    store(folder)
    return 'save of the same 32,767-character name', ('save', name_file(folder, marks(16383)))


def case_name_1mb(folder):
    store(folder)
    return 'save of a name over 1 MB', ('save', name_file(folder, 'x' * (1 << 20) + 'y'))


def case_ini_marks(folder):
    os.makedirs(folder, mode=0o700, exist_ok=True)
    lines = ''.join(f'x_{marks(8000 + i).encode().hex()}={i}\n' for i in range(7))
    put(os.path.join(folder, 'snake.ini'), ('[scores]\nalice=99\n' + lines + '[level]\nalice=Hard\n').encode())
    return f'snake.ini of {os.path.getsize(os.path.join(folder, "snake.ini")) // 1024} KB, names of 16,000 ' \
           'combining marks'


def case_proc_link(folder):
    store(folder)
    os.symlink('/proc/self/pagemap', os.path.join(folder, 'snake.ini'))
    return 'snake.ini a link to /proc/self/pagemap'


def case_sparse(folder):
    store(folder)
    with open(os.path.join(folder, 'snake.ini'), 'wb') as f:
        f.truncate(3 << 30)
    return 'snake.ini 3 GB, sparse'


def case_old_many(folder):
    old_file(folder, 4000000)
    return f'snake.ini of 4,000,000 entries ({os.path.getsize(os.path.join(folder, "snake.ini")) >> 20} MB)'


def case_old_read_only(folder):
    old_file(folder, 50000)
    os.chmod(folder, 0o555)
    return f'snake.ini of 50,000 entries ({os.path.getsize(os.path.join(folder, "snake.ini")) >> 10} KB) ' \
           'in a folder that cannot be written (as nobody)'


def case_ini_cr(folder):
    os.makedirs(folder, mode=0o700, exist_ok=True)
    put(os.path.join(folder, 'snake.ini'), b'[scores]\ralice=99\r[level]\ralice=Hard\r')
    return 'snake.ini with CR line ends'


def case_ini_utf16(folder):
    os.makedirs(folder, mode=0o700, exist_ok=True)
    put(os.path.join(folder, 'snake.ini'), '\ufeff[scores]\r\nalice=99\r\n[level]\r\nalice=Hard\r\n'.encode('utf-16-le'))
    return 'snake.ini in UTF-16'


def case_folder_dangling(folder):
    os.symlink(os.path.join(WORK, 'nowhere'), folder)
    return 'store folder a link to nowhere', ('save', hexed('bob'))


def case_folder_open(folder):
    store(folder)
    os.chmod(folder, 0o777)
    return 'store folder that everyone may write to'


def aside_names(folder, count):
    """COUNT names taken in the folder under the aside names of the next
    seconds."""
    now = datetime.datetime.now()
    per_second = max(count // 20, 1)
    made = 0
    for s in range(20):
        stamp = (now + datetime.timedelta(seconds=s)).strftime('%Y%m%d-%H%M%S')
        for n in range(per_second):
            if made >= count:
                return
            put(os.path.join(folder, f'snake-damaged-{stamp}' + (f'-{n}' if n else '') + '.db'), b'')
            made += 1


def case_aside_10(folder):
    by_hand(folder, TABLE.replace('settings(', 'settings ('))
    aside_names(folder, 10)
    return 'damaged store put aside, 10 aside names taken'


def case_aside_100000(folder):
    by_hand(folder, TABLE.replace('settings(', 'settings ('))
    aside_names(folder, 100000)
    return 'damaged store put aside, 100,000 aside names taken'


CASES = [
    case_floor, case_journal_names, case_journal_cuts, case_first_page_one_page, case_first_page_view,
    case_first_page_utf16, case_first_page_wal, case_first_page_huge, case_journal_dangling, case_journal_fifo,
    case_journal_folder, case_journal_socket, case_wal_dangling, case_endless_view, case_null_rows, case_generated,
    case_first_page_two_pages, case_root_page_emptied, case_store_hard_link, case_backup_at_new_name,
    case_earlier_400000, case_omega_32767_save, case_ini_commas, case_views_30000, case_views_100000, case_utf16, case_page_count, case_one_space, case_value_300mb, case_damaged_marks, case_earlier_marks,
    case_marks_8000, case_marks_16383, case_marks_16383_save, case_name_1mb, case_ini_marks, case_proc_link,
    case_sparse, case_old_many, case_old_read_only, case_ini_cr, case_ini_utf16, case_folder_dangling,
    case_folder_open, case_aside_10, case_aside_100000,
]


def row(what, seconds, peak, out):
    told = ' '.join(out.split())
    print(f'| {what} | {seconds:.2f} s | {peak / 1024:.0f} MiB | {told[:200]} |', flush=True)


def wanted(name):
    return not ONLY or name in ONLY


def run_case(make, index):
    if not wanted(make.__name__[len('case_'):]):
        return
    folder = os.path.join(WORK, f'case{index}', 'store')
    os.makedirs(os.path.dirname(folder), exist_ok=True)
    made = make(folder)
    what, action = made if isinstance(made, tuple) else (made, ('told', hexed('alice')))
    user = 'nobody' if 'nobody' in what else None
    if user:
        shutil.chown(folder, 'nobody', 'nogroup')
        for name in os.listdir(folder):
            shutil.chown(os.path.join(folder, name), 'nobody', 'nogroup')
        os.chmod(os.path.dirname(folder), 0o755)
        os.chmod(WORK, 0o755)
    mode, name = action
    args = ('save', folder, name, hexed('7'), hexed('Easy')) if mode == 'save' else ('told', folder, name)
    seconds, peak, out = child(*args, user=user)
    if 'alice' not in name and mode == 'save':
        out += ' / ' + child('told', folder, hexed('alice'), user=user)[2]
    if 'snake-new' in what or '400,000' in what:
        out += ' / the folder holds: ' + ', '.join(sorted(os.listdir(folder)))
    if '400,000' in what:
        out += ' / STRASSE7: ' + child('told', folder, hexed('STRASSE7'))[2]
    if '2^28' in what:
        out += f' / snake.db is {os.path.getsize(os.path.join(folder, "snake.db"))} bytes'
    row(what, seconds, peak, out)
    shutil.rmtree(os.path.dirname(folder), ignore_errors=True)


def holding(index, mode, what, ini=False):
    """Another program holds the store while a look-up runs."""
    if not wanted(mode.replace('-', '_')):
        return
    folder = os.path.join(WORK, f'case{index}', 'store')
    os.makedirs(os.path.dirname(folder))
    store(folder)
    if ini:
        old_file(folder, 10)
    holder = subprocess.Popen([CHILD, mode, folder], stdout=subprocess.PIPE, text=True)
    holder.stdout.readline()
    seconds, peak, out = child('told', folder, hexed('alice'))
    holder.send_signal(signal.SIGKILL)
    holder.wait()
    row(what, seconds, peak, out)
    shutil.rmtree(os.path.dirname(folder), ignore_errors=True)


def killed_replacements(index, kills=50):
    """A replacement of a 20 MB store killed KILLS times at random moments;
    then one save: what is left in the folder."""
    what = f'a replacement of a 20 MB store killed {kills} times, then a save'
    if not wanted('killed'):
        return
    folder = os.path.join(WORK, f'case{index}', 'store')
    os.makedirs(os.path.dirname(folder))
    by_hand(folder, TABLE.replace('settings(', 'settings ('), players=200000)
    rng = random.Random(4711)
    for _ in range(kills):
        reader = subprocess.Popen([CHILD, 'read', folder, hexed('alice')], stdout=subprocess.DEVNULL)
        time.sleep(rng.uniform(0.02, 1.0))
        reader.kill()
        reader.wait()
    seconds, peak, out = child('save', folder, hexed('bob'), hexed('7'), hexed('Easy'))
    left = os.listdir(folder)
    size = sum(os.path.getsize(os.path.join(folder, n)) for n in left)
    row(what, seconds, peak, f'{out}; left: {len(left)} files, {size >> 20} MB ({", ".join(sorted(left))[:120]})')
    shutil.rmtree(os.path.dirname(folder), ignore_errors=True)


def main():
    print('| what is in the folder | time | peak memory | what the player is told (cut) |')
    print('|---|---|---|---|')
    for index, make in enumerate(CASES):
        run_case(make, index)
    n = len(CASES)
    holding(n, 'hold', 'another program holds the file for writing')
    holding(n + 1, 'hold-reserved', 'another program in the middle of a save, and an older file waiting', ini=True)
    holding(n + 2, 'lease', 'another program holds a read lease on snake.db')
    killed_replacements(n + 3)
    if wanted('journal_names'):
        victim = os.path.join(WORK, 'thesis.odt')
        print('the file named by the journal is', 'still there' if os.path.exists(victim) else 'GONE')


main()
