#!/usr/bin/python3
"""Writes the fuzz target's seed corpus: real score stores as the game makes
them, each kind of damage the store tests know, and older INI score files.

Each seed is one byte of flags (0x80: an INI file follows; else 0x60 tells
where the file goes: 0x00 the database, 0x20 its journal, 0x40 its
write-ahead log, 0x60 the first page of a journal sound in every other way;
low four bits: the length of the name), the name to look up and save, then
the file. Usage: make_corpus.py FOLDER
"""
import os
import random
import sqlite3
import sys
import tempfile

TABLE = ('CREATE TABLE settings(app TEXT NOT NULL, section TEXT NOT NULL, key TEXT NOT NULL, '
         'value TEXT NOT NULL, PRIMARY KEY(app, section, key)) WITHOUT ROWID')

# Names as the store keeps them: folded text, or the raw bytes of a name
# that is not UTF-8 (a blob), or text holding a NUL (a blob).
ENTRIES = [('bob', '35', 'Medium'), ('ärger', '420', 'Hard'), (' bob ', '0', 'Easy'),
           ('σίσυφοσ', '7', 'Easy'), ('👩‍👩‍👧', '12', 'Hard'), ('a=b;c', '1', 'Easy'),
           (b'\xff\x41', '30', 'Hard'), ('nul\0name'.encode(), '2', 'Medium'), ('[scores]', '5', 'Easy')]
ENTRIES += [(f'player {i}', str(i), 'Hard') for i in range(60)]


def database(extra_sql='', wal=False, descending=False):
    """A store with small pages, so that a few entries span many pages;
    descending: its rows in the wrong order for the table it declares."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, 'snake.db')
        db = sqlite3.connect(path)
        db.execute('PRAGMA page_size=512')
        db.execute(TABLE.replace('key))', 'key DESC))') if descending else TABLE)
        for key, score, level in ENTRIES:
            db.execute("INSERT INTO settings VALUES('snake', 'scores', ?, ?)", (key, score))
            db.execute("INSERT INTO settings VALUES('snake', 'level', ?, ?)", (key, level))
        db.execute("INSERT INTO settings VALUES('snake', 'links', 'moregames', 'https://example.org/more')")
        if extra_sql:
            db.executescript(extra_sql)
        db.commit()
        if descending:
            db.execute('PRAGMA writable_schema=ON')
            db.execute("UPDATE sqlite_schema SET sql = ? WHERE name = 'settings'", (TABLE,))
            db.commit()
        if wal:
            db.execute('PRAGMA journal_mode=WAL')
        db.close()
        with open(path, 'rb') as f:
            return f.read()


def other_database(sql):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, 'other.db')
        db = sqlite3.connect(path)
        db.executescript(sql)
        db.commit()
        db.close()
        with open(path, 'rb') as f:
            return f.read()


def seed(name, file, old_file=False, beside=0):
    name = name.encode() if isinstance(name, str) else name
    assert len(name) < 16
    return bytes([len(name) | (0x80 if old_file else beside << 5)]) + name + file


JOURNAL_MAGIC = bytes([0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7])


def journal(records, initial_pages, names=b''):
    """A rollback journal's header (sector 512, pages of 4096 bytes, as the
    store writes them), and the mark that names a file to delete."""
    j = (JOURNAL_MAGIC + records.to_bytes(4, 'big') + (4711).to_bytes(4, 'big') +
         initial_pages.to_bytes(4, 'big') + (512).to_bytes(4, 'big') + (4096).to_bytes(4, 'big')).ljust(512, b'\0')
    if names:
        j += ((0x40000000 // 4096 + 1).to_bytes(4, 'big') + names + len(names).to_bytes(4, 'big') +
              sum(names).to_bytes(4, 'big') + JOURNAL_MAGIC)
    return j


OLD = (b'\xef\xbb\xbf[scores]\nann=10\nx_c3a4726765722062c3b662=20\nr_ff41=30\n'
       b'x_20626f62="40"\nx_3d3b=a\\tb\\x1\\x41-c\neve=@ByteArray(\\0\\x1)\nSam=77\n'
       b'this line is no setting\ntom="never closed\n[level]\nann=Easy\n'
       b'x_c3a4726765722062c3b662=Medium\nr_ff41=Hard ; a comment\n[bogus section\nann=Hard\n'
       b'[links]\nmoregames=https://example.org/more\n')


def game_store_first_page():
    """The first page of a store as the game makes it (pages of 4096 bytes,
    the table, user_version 1), with bob in it."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, 'snake.db')
        db = sqlite3.connect(path)
        db.execute(TABLE)
        db.execute('PRAGMA user_version=1')
        db.execute("INSERT INTO settings VALUES('snake', 'scores', 'bob', '35'), ('snake', 'level', 'bob', 'Hard')")
        db.commit()
        db.close()
        with open(path, 'rb') as f:
            return f.read(4096)


def changed(page, at, value):
    return page[:at] + value + page[at + len(value):]


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    rng = random.Random(4711)
    sound = database()
    page = 512
    seeds = {
        'sound': seed('Bob', sound),
        'sound-hostile-name': seed(b'\xff\x41', sound),
        'sound-nul-name': seed('NUL\0NAME', sound),
        'empty-file': seed('x', b''),
        'truncated': seed('Player 59', sound[:len(sound) // 2]),
        'page-overwritten': seed('Player 3', sound[:4 * page] + b'\x5a' * page + sound[5 * page:]),
        'random-bytes': seed('Bob', bytes(rng.randrange(256) for _ in range(4096))),
        'empty-header': seed('Bob', b'\0' * 100 + sound[100:]),
        'another-table': seed('Bob', other_database('CREATE TABLE other(a, b); INSERT INTO other VALUES(1, 2);')),
        'other-columns': seed('Bob', other_database('CREATE TABLE settings(a, b); INSERT INTO settings VALUES(1, 2);')),
        'trigger': seed('Bob', database('CREATE TRIGGER t AFTER INSERT ON settings BEGIN DELETE FROM settings; END;')),
        'wal-header': seed('Bob', database(wal=True)),
        'rows-out-of-order': seed('Player 5', database(descending=True)),
        'text-file': seed('Bob', b'[scores]\nbob=35\n'),
        'schema-garbled': seed('Bob', sound.replace(b'CREATE TABLE settings', b'CREATE TABLX settings')),
        'schema-format-unknown': seed('Bob', sound[:47] + b'\x09' + sound[48:]),
        'file-format-unknown': seed('Bob', sound[:18] + b'\x03\x03' + sound[20:]),
        'old-file': seed('Ann', OLD, old_file=True),
        'old-file-hostile-name': seed(b'\xff\x41', OLD, old_file=True),
        'journal-naming-a-file': seed('Bob', journal(0, 2, b'../thesis.odt'), beside=1),
        'journal-cutting-short': seed('Bob', journal(0, 1), beside=1),
        'journal-unmarked': seed('Bob', b'\0' * 12 + journal(0, 2)[12:], beside=1),
        'wal-beside': seed('Bob', bytes(rng.randrange(256) for _ in range(4096)), beside=2),
        'old-variant-bomb': seed('k0', b'[scores]\nann=10\nk0=' + b'@Variant(\\0\\0\\0\\x7f' * 1000 + b'\nbob=2\n',
                                 old_file=True),
    }
    first = game_store_first_page()
    seeds.update({
        'first-page-sound': seed('Eve', first, beside=3),
        'first-page-one-page-long': seed('Eve', changed(first, 28, (1).to_bytes(4, 'big')), beside=3),
        'first-page-a-view': seed('Eve', first.replace(b'tablesettingssettings', b'view settingssettings'), beside=3),
        'first-page-utf16': seed('Eve', changed(first, 56, (2).to_bytes(4, 'big')), beside=3),
        'first-page-write-ahead-log': seed('Eve', changed(first, 18, b'\x02\x02'), beside=3),
        'first-page-many-pages': seed('Eve', changed(first, 28, (1 << 28).to_bytes(4, 'big')), beside=3),
    })
    for name, data in seeds.items():
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)
    print(f'{len(seeds)} seeds, {sum(map(len, seeds.values()))} bytes')


main()
