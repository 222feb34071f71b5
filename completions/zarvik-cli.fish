# fish completion for zarvik-cli: its options, the directories of -C, and the suffixes of the
# save games that zarvik-cli itself lists in the game directory it would use.

# The save games zarvik-cli lists where it would run, after the -C options of the command line;
# its JSON has one suffix a line.
function __zarvik_cli_suffixes
    set -l words (commandline -opc)
    set -l program (string replace -r -- '^~(?=/|$)' $HOME $words[1])
    set -e words[1]
    set -l arguments
    while set -q words[1]
        set -l word $words[1]
        set -e words[1]
        switch $word
            case --
                break
            case -C --directory
                set -q words[1]; or break
                set word $words[1]
                set -e words[1]
            case '--directory=*'
                set word (string replace -- --directory= '' $word)
            case '-C?*'
                set word (string sub -s 3 -- $word)
            case '*'
                continue
        end
        set -a arguments --directory=(string replace -r -- '^~(?=/|$)' $HOME $word)
    end
    $program $arguments --json --list 2>/dev/null | string replace -rf -- '^ *"suffix": "(.*)",$' '$1'
end

complete -c zarvik-cli -f
complete -c zarvik-cli -f -a '(__zarvik_cli_suffixes)' -d 'save game'
complete -c zarvik-cli -l list -d 'one line per save game'
complete -c zarvik-cli -l sort -d 'write the save files anew, newest first'
complete -c zarvik-cli -l dry-run -d 'with --sort: print the commands and change nothing'
complete -c zarvik-cli -l changes -d 'the quests new and gone since the previous save game'
complete -c zarvik-cli -l order -x -a 'due near game' -d 'the quest list in another order'
complete -c zarvik-cli -l raw -d 'the exact bytes of the export file'
complete -c zarvik-cli -l json -d 'the quests or save games as JSON'
complete -c zarvik-cli -l map -r -F -d 'write the quests on the world map into FILE (.svg or .png)'
complete -c zarvik-cli -l map-all -d 'with --map: the whole map'
complete -c zarvik-cli -l map-scale -x -a '1 2 3 4 5 6 7 8' -d 'with --map: image pixels a map pixel'
# The directory alone, whether it follows -C, --directory= or -C in the same word.
complete -c zarvik-cli -s C -l directory -x -d 'change to DIR first' \
    -a '(__fish_complete_directories (commandline -ct | string replace -r -- "^(--directory=|-C)" ""))'
complete -c zarvik-cli -s h -l help -d 'show a short help'
complete -c zarvik-cli -s V -l version -d 'show the version'
