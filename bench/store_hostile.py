#!/usr/bin/python3
"""The score store against hostile files, measured as whole processes: for
each file that someone could put in the score folder, the time one look-up
(or save) of the real store takes, and its peak memory, with what the
player is told. Each case runs the store tests' child program once, under
/usr/bin/time, in a fresh folder on the disk.

Usage: bench/store_hostile.py STORE_CHILD [WORK_FOLDER]
(STORE_CHILD: build-tests/tests/store/store_child)
"""
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile

TABLE = ('CREATE TABLE settings(app TEXT NOT NULL, section TEXT NOT NULL, key TEXT NOT NULL, '
         'value TEXT NOT NULL, PRIMARY KEY(app, section, key)) WITHOUT ROWID')
JOURNAL_MAGIC = bytes([0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7])
CHILD = sys.argv[1]
WORK = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(dir='.')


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


def by_hand(folder, schema, players=1202, extra='', encoding=None):
    os.makedirs(folder, exist_ok=True)
    db = sqlite3.connect(os.path.join(folder, 'snake.db'), isolation_level=None)
    if encoding:
        db.execute(f"PRAGMA encoding='{encoding}'")
    db.execute(schema)
    if players >= 0:
        fill(db, players, extra)
    db.close()


def journal(folder, records, initial_pages, names=b''):
    j = (JOURNAL_MAGIC + records.to_bytes(4, 'big') + (4711).to_bytes(4, 'big') + initial_pages.to_bytes(4, 'big') +
         (512).to_bytes(4, 'big') + (4096).to_bytes(4, 'big')).ljust(512, b'\0')
    if names:
        j += ((0x40000000 // 4096 + 1).to_bytes(4, 'big') + names + len(names).to_bytes(4, 'big') +
              sum(names).to_bytes(4, 'big') + JOURNAL_MAGIC)
    with open(os.path.join(folder, 'snake.db-journal'), 'wb') as f:
        f.write(j)
    return len(j)


def pages(folder):
    return os.path.getsize(os.path.join(folder, 'snake.db')) // 4096


def old_file(folder, entries):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, 'snake.ini'), 'w') as f:
        f.write('[scores]\nalice=99\n' + ''.join(f'p{i}={i}\n' for i in range(entries)) + '[level]\nalice=Hard\n')


def case_journal_names(folder):
    store(folder)
    victim = os.path.join(WORK, 'thesis.odt')
    with open(victim, 'w') as f:
        f.write('the player\'s own work')
    size = journal(folder, 0, pages(folder), os.path.abspath(victim).encode())
    return f'{size}-byte journal naming a file'


def case_journal_cuts(folder):
    store(folder)
    return f'{journal(folder, 0, 1)}-byte journal: no pages, the file one page long'


def case_endless_view(folder):
    by_hand(folder, "CREATE VIEW settings(app, section, key, value) AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
            "SELECT i + 1 FROM n) SELECT 'snake', 'scores', 'p' || i, i FROM n", players=-1)
    return f'{os.path.getsize(os.path.join(folder, "snake.db"))}-byte file, settings an endless view'


def case_null_rows(folder):
    by_hand(folder, 'CREATE TABLE settings(app, section, key, value)', players=0,
            extra='WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000000) '
                  'INSERT INTO settings SELECT NULL, NULL, NULL, NULL FROM n')
    return '2 good entries and 30,000,000 rows of NULL'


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


def case_utf16(folder):
    by_hand(folder, TABLE, encoding='UTF-16le')
    return 'UTF-16 store, 1,203 entries'


def case_page_count(folder):
    store(folder)
    path = os.path.join(folder, 'snake.db')
    with open(path, 'r+b') as f:
        f.seek(28)
        f.write((3).to_bytes(4, 'big'))
    return 'page count in the header changed, 1,203 entries'


def case_one_space(folder):
    by_hand(folder, TABLE.replace('settings(', 'settings ('), players=2000000)
    return "table's SQL one space off, 2,000,001 entries"


def case_value_300mb(folder):
    store(folder, extra="INSERT INTO settings VALUES('snake', 'scores', 'big', zeroblob(300000000))")
    return 'one 300 MB value; a save of another name'


CASES = [
    ('sound store, 1,203 entries (the floor)', lambda f: store(f) or 'sound store, 1,203 entries (the floor)'),
    ('1', case_journal_names), ('1', case_journal_cuts), ('2', case_endless_view), ('2', case_null_rows),
    ('3', case_proc_link), ('3', case_sparse), ('3', case_old_many), ('3', case_old_read_only),
    ('5', case_utf16), ('6', case_page_count), ('6', case_one_space), ('7', case_value_300mb),
]


def run_case(number, make, index):
    folder = os.path.join(WORK, f'case{index}', 'store')
    os.makedirs(os.path.dirname(folder), exist_ok=True)
    what = make(folder)
    user = 'nobody' if 'nobody' in what else None
    if user:
        os.chmod(os.path.dirname(folder), 0o755)
        os.chmod(WORK, 0o755)
    if '300 MB' in what:
        seconds, peak, out = child('save', folder, hexed('bob'), hexed('7'), hexed('Easy'), user=user)
        out = out + ' / ' + child('told', folder, hexed('alice'))[2]
    else:
        seconds, peak, out = child('told', folder, hexed('alice'), user=user)
    told = ' '.join(out.split())
    print(f'| {number} | {what} | {seconds:.2f} s | {peak / 1024:.0f} MiB | {told[:160]} |', flush=True)
    shutil.rmtree(os.path.join(WORK, f'case{index}'), ignore_errors=True)


def run_in_use(index):
    folder = os.path.join(WORK, f'case{index}', 'store')
    os.makedirs(folder)
    holder = subprocess.Popen([CHILD, 'hold', folder], stdout=subprocess.PIPE, text=True)
    holder.stdout.readline()
    old_file(folder, 10)
    seconds, peak, out = child('told', folder, hexed('alice'))
    holder.send_signal(signal.SIGKILL)
    holder.wait()
    print(f'| 7 | another program holds the file, and an older file waits | {seconds:.2f} s | {peak / 1024:.0f} MiB | '
          f'{" ".join(out.split())[:160]} |', flush=True)


def main():
    print('| issue case | file | time | peak memory | what the player is told (cut) |')
    print('|---|---|---|---|---|')
    for index, (number, make) in enumerate(CASES):
        run_case(number, make, index)
    run_in_use(len(CASES))
    victim = os.path.join(WORK, 'thesis.odt')
    print('the file named by the journal is', 'still there' if os.path.exists(victim) else 'GONE')


main()
