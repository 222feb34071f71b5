# fish completion for zarvik-cli: its options, and the save-game suffixes of the game directory.

# The suffixes of SAVES/DKSAVE*.SAV, any case, in the directory that the -C options lead to.
function __zarvik_cli_suffixes
    set -l dir .
    set -l words (commandline -opc)
    set -e words[1]
    while set -q words[1]
        set -l word $words[1]
        set -e words[1]
        switch $word
            case -C --directory
                set word $words[1]
                set -e words[1]
            case '--directory=*'
                set word (string replace -- --directory= '' $word)
            case '-C?*'
                set word (string sub -s 3 -- $word)
            case '*'
                continue
        end
        test -n "$word"; or continue
        set word (string replace -r -- '^~' $HOME $word)
        if string match -q -- '/*' $word
            set dir $word
        else
            set dir $dir/$word
        end
    end
    for saves in $dir/*
        string match -qi -- '*/saves' $saves; and test -d $saves; or continue
        for file in $saves/*
            test -f $file; and not test -L $file; or continue
            string match -ri -- '^dksave(..?)\.sav$' (basename -- $file) | tail -n 1
        end
    end
end

complete -c zarvik-cli -f
complete -c zarvik-cli -f -a '(__zarvik_cli_suffixes)' -d 'save game'
complete -c zarvik-cli -l list -d 'one line per save game'
complete -c zarvik-cli -l sort -d 'write the save files anew, newest first'
complete -c zarvik-cli -l dry-run -d 'with --sort: print the commands and change nothing'
complete -c zarvik-cli -l raw -d 'the exact bytes of the export file'
complete -c zarvik-cli -l json -d 'the quests or save games as JSON'
complete -c zarvik-cli -s C -l directory -x -a '(__fish_complete_directories)' -d 'change to DIR first'
complete -c zarvik-cli -s h -l help -d 'show a short help'
complete -c zarvik-cli -s V -l version -d 'show the version'
